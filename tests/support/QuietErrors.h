#pragma once

namespace testing_support {

/// While it lives, whatever is written to stderr goes nowhere: some libraries write without end over a damaged file.
/// The sanitizers' reports still reach stderr.
class QuietErrors {
public:
    QuietErrors();
    ~QuietErrors();
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    int stderr_;
};

}  // namespace testing_support
