#pragma once

class Dialogs;
class Shell;
class Files;

// The services the windows use outside themselves. The program passes the real ones; tests pass
// recording fakes.
struct Platform {
    Dialogs& dialogs;
    Shell& shell;
    Files& files;
};
