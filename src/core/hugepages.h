#pragma once

namespace Core {

// GPGME starts GnuPG from a fork of the whole process, twice per operation, and a fork copies
// the page tables of everything resident: with a text of 64 MiB in the editor (some 600 MiB
// of the toolkit's document) every operation took 8 times as long, and the fork held up the
// GUI thread's page faults meanwhile. Large blocks from malloc in transparent huge pages have
// a 512th of those entries. The C library takes that choice only from the environment it
// starts in: the program is started again with it, before anything else runs. Returns when
// that is done already, or not possible here.
void restartWithHugePages(char *argv[]);

} // namespace Core
