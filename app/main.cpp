#include <cstdio>
int main() { std::puts("soccer"); return 0; }
