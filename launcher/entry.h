#pragma once

/// Runs the app in its window until that is closed, and gives the process's exit status. The app and the libraries it
/// stands on are a library of their own, which the start program (main.cpp) loads while the display opens; this is all
/// that the library shows of itself.
extern "C" [[gnu::visibility("default")]] int tovemark_run();
