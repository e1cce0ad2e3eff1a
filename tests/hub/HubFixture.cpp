#include "HubFixture.h"

#include "ui/Application.h"

void HubTest::SetUpTestSuite() { ui::Application::init(L"Mirelka"); }

// With the content below the first view made, as it is once the window has
// painted.
void HubTest::SetUp() {
    form = std::make_unique<hub::TForm1>(sdk.path());
    form->createPending();
    ui::Application::runUntil([this] { return form->Label1.created(); });
}

void HubTest::TearDown() {
    form.reset();
    testing_support::Pump();
}
