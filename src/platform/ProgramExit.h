#pragma once

// Ending the process is a seam: the program's implementation ends it at
// once, a test's implementation throws so the test sees that the program
// ended and that nothing after the call ran.
class ProgramExit {
public:
    virtual ~ProgramExit() = default;
    [[noreturn]] virtual void endProcess() = 0;
};

class RealProgramExit : public ProgramExit {
public:
    [[noreturn]] void endProcess() override;
};
