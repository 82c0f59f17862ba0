#pragma once
// The saved game a scripted or recorded run of the desktop host starts from (--data DIR): what the
// game keeps under its writable folder, copied into the run's own fresh folder so that the run
// can change its copy freely and DIR stays as it was. On this host that is the key-value store's
// file UserDefault.xml (dishes passed, coins, best scores, launch counts) and the picture the
// display scene saves, screen.png; the promotion SDK is given no writable folder here and keeps
// nothing. The copier takes whatever DIR holds, files and folders alike.
#include <string>

namespace desktop {

// Copies every file and folder below `source` into `target`, an existing folder the caller has
// just made. Symbolic links are followed: their contents arrive as plain files and folders, so a
// write under `target` never reaches a file elsewhere. Copies are readable and writable by their
// owner whatever the originals' modes are (a saved game kept in a read-only place still makes a
// folder the game can write). `source` is only read.
// Answers false, with `error` naming the path and the reason, when `source` is missing or not a
// folder, when `target` lies inside it, or when something in it cannot be read or is neither a
// file nor a folder (a pipe, a socket, a link to nothing); `target` may then hold part of the
// copy, which the caller removes with the folder.
bool copySavedGame(const std::string& source, const std::string& target, std::string& error);

} // namespace desktop
