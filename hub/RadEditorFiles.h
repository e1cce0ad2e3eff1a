#pragma once
// The RAD file editor starts without the RAD file and the settings file of an
// earlier run. Both are moved out of its way, never deleted before it has
// started: the user's RAD file to the first free name "newRadFile (N).rad"
// beside it, where it stays; the settings file to a temporary name, removed
// once the editor has started. Dropped before that, both come back.
#include <string>

namespace hub {

class RadEditorFiles {
public:
    // folder ends in a backslash. A file that is missing or cannot be moved
    // is passed over.
    explicit RadEditorFiles(std::wstring folder);
    ~RadEditorFiles();
    RadEditorFiles(const RadEditorFiles&) = delete;
    RadEditorFiles& operator=(const RadEditorFiles&) = delete;

    // The editor has started: the settings file of the earlier run goes.
    void started();

private:
    std::wstring folder_;
    std::wstring keptRadFile_;    // empty: nothing moved
    std::wstring movedSettings_;  // empty: nothing moved
    bool started_ = false;
};

}  // namespace hub
