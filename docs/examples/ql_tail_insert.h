/* From jemalloc (in redis's deps/), include/jemalloc/internal/ql.h
   (BSD licence, see jemalloc's COPYING), with the "}" of the if in
   ql_tail_insert deleted. */

#define ql_head_insert(a_head, a_elm, a_field) do {			\
	if (ql_first(a_head) != NULL) {					\
		qr_before_insert(ql_first(a_head), (a_elm), a_field);	\
	}								\
	ql_first(a_head) = (a_elm);					\
} while (0)

#define ql_tail_insert(a_head, a_elm, a_field) do {			\
	if (ql_first(a_head) != NULL) {					\
		qr_before_insert(ql_first(a_head), (a_elm), a_field);	\
									\
	ql_first(a_head) = qr_next((a_elm), a_field);			\
} while (0)
