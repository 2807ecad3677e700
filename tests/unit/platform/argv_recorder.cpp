// Writes its arguments after the first into the file the first names, each followed by a NUL
// byte: so tests see exactly which arguments a command line turned into.
#include <fstream>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    std::ofstream out(argv[1], std::ios::binary);
    for (int i = 2; i < argc; ++i) out << argv[i] << '\0';
    return out ? 0 : 1;
}
