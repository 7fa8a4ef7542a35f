// The program's entry. The start-up and the deal loop follow in MAIN.
int main() { return 0; }
