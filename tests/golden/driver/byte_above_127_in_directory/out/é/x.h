#ifndef X_H	/* prevent multiple includes */
#define X_H

/* libray headers */
#include <vorla.h>

#endif	/* #ifndef X_H */
