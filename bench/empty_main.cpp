// The floor of a whole process: a C++ program that does nothing, built as the project builds
// its programs. Timed beside one conversion by tarnvel-cli.
int main() {
    return 0;
}
