// SPDX-License-Identifier: MIT
// Linked with the whole of one library and only what that library names: every symbol it uses
// must come from there.
int main() {
    return 0;
}
