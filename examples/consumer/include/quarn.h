/* Stand-in for the block I/O library's compatibility header: this C library
 * has the standard headers, so the generated code includes stddef.h. */
#ifndef QUARN_H
#define QUARN_H

#define AC_HDRS 1

#endif
