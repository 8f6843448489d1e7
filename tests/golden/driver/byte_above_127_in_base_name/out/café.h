#ifndef CAF___H	/* prevent multiple includes */
#define CAF___H

/* libray headers */
#include <vorla.h>

#endif	/* #ifndef CAF___H */
