/* sample.c: a small program with one bracket left open, to try kestrine on. */
#include <stdio.h>

static int sum(const int *values, int count)
{
    int total = 0;
    for (int i = 0; i < count; i++) {
        total += values[i];
    return total;
}

int main(void)
{
    int values[] = {3, 1, 4, 1, 5};
    printf("sum = %d\n", sum(values, (int)(sizeof values / sizeof values[0])));
    return 0;
}
