#include "HubFixture.h"

#include "ui/Application.h"

void HubTest::SetUpTestSuite() { ui::Application::init(L"Mirelka"); }

void HubTest::SetUp() { form = std::make_unique<hub::TForm1>(sdk.path()); }

void HubTest::TearDown() {
    form.reset();
    testing_support::Pump();
}
