#ifndef SCHEMA_H	/* prevent multiple includes */
#define SCHEMA_H

/* libray headers */
#include <vorla.h>

/* vorla name */
#define EVENT	"event.dat"

/* record definition */
typedef struct {
	time_t ev_at;
	FILE ev_log;
	size_t ev_size;
	bool ev_done;
	int ev_count;
	uint32_t ev_crc;
	double log;
	double exp;
	double round;
	long clock_t;
	char ev_name[BUFSIZ];
	char ev_note[BUFSIZ];
} event_t;

/* field names */
#define EV_AT		(0)
#define EV_LOG		(1)
#define EV_SIZE		(2)
#define EV_DONE		(3)
#define EV_COUNT	(4)
#define EV_CRC		(5)
#define LOG		(6)
#define EXP		(7)
#define ROUND		(8)
#define CLOCK_T		(9)
#define EV_NAME		(10)
#define EV_NOTE		(11)
#define EVFLDC		(12)

/* field definition list */
extern const vlfield_t evfldv[EVFLDC];

#endif	/* #ifndef SCHEMA_H */
