// SPDX-License-Identifier: MIT
// A shared library named as TagLib's C library ("libtag_c.so.0") with none of its functions: found
// first on the library path of a child process, it makes a system whose TagLib is missing.
extern "C" int LyrantelNoTagLib() {
    return 0;
}
