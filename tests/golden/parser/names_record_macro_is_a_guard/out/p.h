#ifndef P_H	/* prevent multiple includes */
#define P_H

/* libray headers */
#include <vorla.h>

