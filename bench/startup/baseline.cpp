// The floor for the entry point's start-up: links what Ostrelle links and exits at once.
int main() {
    return 0;
}
