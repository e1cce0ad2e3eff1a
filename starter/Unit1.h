#pragma once
// The suite starter: starts the hub from the SDK folder below and ends.
#include "ui/Form.h"

namespace starter {

class TForm1 : public ui::Form {
public:
    TForm1();
    // Starts SDK\Bramnet.exe with the SDK folder as working folder. The
    // program ends afterwards in every case; a refusal is reported first.
    void FormShow();
};

}  // namespace starter
