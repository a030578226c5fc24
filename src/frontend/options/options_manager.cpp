/*
 * Links each option list to a widget, the settings in use and the file. Loading runs from file to
 * settings to widgets; a player's choice runs from widget to settings, then through Apply and
 * SaveOptions. Widgets, titles and OptionLists share one index, so all three must keep the same
 * order. The flag ownsFile_, set on loading, decides whether anything may be written.
 */
#include "frontend/options/options_manager.h"

#include "base/log.h"
#include "frontend/options/options_file.h"

namespace varnholt {

OptionsManager::OptionsManager(QObject* owner, Services& services) : QObject{owner}, services_{services} {
    for (const OptionList& option : OptionLists()) {
        auto* list = new Choice{this, QStringList(option.Entries.begin(), option.Entries.end())};
        // `option` is captured by reference, which is sound because it refers to an element of the
        // static table and not to the loop variable. `list` is a local pointer and has to be
        // captured by value.
        connect(list, &Choice::chosen, this, [this, list, &option] {
            LOG_INFO("{} set to {}", option.Title, option.Entries[list->Position()]);
            // The setting must change first, since Apply and SaveOptions both read it from the
            // services.
            option.Choose(services_.Settings, list->Position());
            Apply();
            SaveOptions();
        });
        titles_ << option.Title;
        lists_ << list;
    }
}

void OptionsManager::LoadOptions() {
    const auto file = OptionsFile(services_.DataFolder);
    LOG_INFO("Loading options from {}", file.string());
    OptionsFileNotes& notes = services_.OptionsNotes;
    const auto text = ReadFile(file);
    std::error_code error;
    // A missing file may be created, but one that exists and cannot be read must not be
    // overwritten. symlink_status does not follow links, so a link whose target is gone counts as
    // existing. With the error argument a failed query does not throw.
    ownsFile_ = text || std::filesystem::symlink_status(file, error).type() == std::filesystem::file_type::not_found;
    if (text) {
        services_.Settings = ParseOptions(*text, services_.Settings);
        // Once the file can be read again, a later failure will be reported anew.
        notes.UnreadableTold = false;
    } else if (!ownsFile_) {
        LOG_WARNING("Unable to read the options from {}", file.string());
        // The note is kept in the services, so a new OptionsManager does not repeat a message that
        // has been given.
        if (!std::exchange(notes.UnreadableTold, true)) emit unreadable();
    }
    // The settings are the source here, so the widgets also show the right entries when no file
    // was read.
    for (int i = 0; i < lists_.size(); ++i) lists_[i]->SetPosition(OptionLists()[i].Position(services_.Settings));
    Apply();
    SaveOptions();
}

void OptionsManager::Apply() {
    // Only Silent mutes the master volume; "Sound only" leaves it at 1.
    services_.Sound.SetMasterVolume(services_.Settings.Sound == SoundMode::Silent ? 0 : 1);
    services_.Layout.SetScreenRotationMode(services_.Settings.Rotation);
    // Sent last, so that listeners find the volume and the rotation already set.
    emit applied();
}

void OptionsManager::SaveOptions() {
    if (!ownsFile_) return;
    const auto file = OptionsFile(services_.DataFolder);
    const std::string text = OptionsText(services_.Settings);
    // Waiting for the disk would hold up every opening of the menu.
    if (ReadFile(file) == text) return;
    LOG_INFO("Saving options to {}", services_.DataFolder.string());
    const bool saved = ReplaceFile(file, text);
    // Reports the first failure of a run; the note is cleared by the next successful save, after
    // which a new failure is reported again.
    if (!saved && !services_.OptionsNotes.UnsavedTold) emit saveFailed();
    services_.OptionsNotes.UnsavedTold = !saved;
}

}  // namespace varnholt
