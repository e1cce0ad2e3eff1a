#pragma once
// A hub window on a temporary SDK folder, with the error display captured.
#include <gtest/gtest.h>

#include <memory>

#include "Unit1.h"
#include "tests/support/TestSupport.h"

class HubTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    std::wstring settings() const { return sdk / L"SDKConfig.ini"; }
    void writeSettings(const std::string& text) { testing_support::WriteBytes(settings(), text); }

    testing_support::TempFolder sdk{L"SDK"};
    testing_support::ErrorCapture errors;
    std::unique_ptr<hub::TForm1> form;
};
