/* The field definition arrays of both schemas. Each .i file defines its
 * arrays, so it belongs in exactly one translation unit of the program. */
#include "fieldtypes.h"
#include "customer.i"
#include "orders.i"
