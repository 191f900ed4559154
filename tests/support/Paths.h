#pragma once

#include <string>

namespace testing_support {

/// The rendered stand-in pack and the checkout. Both end with "/".
std::string packFolder();
std::string sourceFolder();

/// A fresh folder that is removed again with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// Ends with "/".
    const std::string& path() const { return path_; }
    /// Writes a file, and the folders that lead to it. Returns its full path.
    std::string write(const std::string& name, const std::string& bytes) const;

private:
    std::string path_;
};

}  // namespace testing_support
