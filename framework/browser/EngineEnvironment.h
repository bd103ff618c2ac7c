#pragma once
// The environment the engine's web processes inherit, settled before the
// first one starts: nothing of the engine goes under the user's home (no
// shader cache, no settings file), no accessibility bus is looked for, and
// its temporary files go to a folder it can write in.

// True when the path is absolute and names a folder the program may create
// files in and enter; what it may not read (a folder of mode -wx) is usable,
// what it may not write in (r-x) is not.
bool UsableFolder(const char* path);

// Settles the environment (once, before the engine's first web process); a
// TMPDIR that is no usable folder is replaced, said in the log.
void PrepareEngineEnvironment();
