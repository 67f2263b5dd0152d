/*
 * Lays out a title and a speech on a panel, then asks the page manager for the hints page when a
 * timer runs out.
 */
#include "gpuStates/playAlong/PlayAlong_Page_Intro.h"

#include "gpuStates/playAlong/PlayAlong_Main.h"
#include "watermarking/events/SyncManagerEvent.h"

namespace vorlax {
namespace {

constexpr const char* kGreeting =
    "''Hello Earthlings... \n"
    "Listen up, I'm Vorlax, the bad guy! \n"
    "Nobody plays games with me, \n"
    "but good luck!''";
constexpr TextStyle kGreetingStyle{.size = 12};
constexpr double kGreetingSeconds = 7;

}  // namespace

PlayAlong_Page_Intro::PlayAlong_Page_Intro(PlayAlong_Main& main, double width, double height)
    : PlayAlong_BasePage(main, width, height) {
    addTitleBar("You've found Vorlax!");
    addHolder();
    addChild(textField(kGreeting, kGreetingStyle, _holder));
    showStatus(StatusDial::SYNCHRONISED, "Waiting to join");
}

void PlayAlong_Page_Intro::onReady() {
    PlayAlong_BasePage::onReady();
    // The time includes the one-second slide-in, so the greeting rests in place for just under six
    // seconds. The timer belongs to the page and ends with it if another page comes first.
    delayedCall(kGreetingSeconds, this, [this] { _main.pageManager->setPage(SyncManagerEvent::HINTS); });
}

}  // namespace vorlax
