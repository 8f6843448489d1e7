#include <cstdio>

#include "ddl/driver.h"

int main(int argc, char** argv) { return ddl::run_skemac(argc, argv, stdout, stderr); }
