#include <stdio.h>

/* Prints a greeting. */
int main(void)
{
  int a[2] = {1, 2};
  printf("%d (%s)\n", a[0], "x)");
  return 0;
}
