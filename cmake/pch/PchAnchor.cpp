// The library that owns a precompiled header needs a unit of its own; the modules reuse its
// header.
