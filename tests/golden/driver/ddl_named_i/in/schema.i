data file "cust.dat" contains customer;
