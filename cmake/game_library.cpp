// The game's shared library is made of the subsystem libraries linked whole; this file only
// gives the target a source of its own.
namespace cook {
const char* gameLibraryName() {
    return "cookinggame";
}
} // namespace cook
