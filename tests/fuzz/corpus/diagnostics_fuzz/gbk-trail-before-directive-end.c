#if 0"\
x(Õ\
#else
R"(a)" {\"";
cha cr}}}}}}}}}}
#endiÕf}
