/* Test stand-in for the block I/O library's compatibility header: it selects
 * the standard headers that the generated .i file includes. */
#ifndef QUARN_H
#define QUARN_H

#define AC_HDRS

#endif
