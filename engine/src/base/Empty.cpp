// Keeps a static library valid while it has no other source file.
