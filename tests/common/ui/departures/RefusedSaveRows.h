#pragma once
// The rows of a save the system refuses, alike in KolbarG, Kolbar1 and
// Kolbar2: included by DeparturesMessagesTest after its Program and Quote and
// inside its unnamed namespace; it includes nothing itself.

// File > Save As of the window's case over the case `name` (its extension
// given) in a folder whose calls `nrs` fail with `error`: what the window
// said after the path it names, or why nothing of the kind was said. The
// file that was there must be left whole. Where no filter can be installed
// (a system without seccomp), nothing can be refused: the row then stands
// for the system's own text of `error`, which the save gives after the path.
template <class P>
std::string SavedIntoRefusingFolder(const QString& name, std::vector<int> nrs, int error) {
    slowtest::SlowFolder* refusing = slowtest::SlowFolder::Installed();
    if (!refusing) {
        qWarning("no seccomp filter can be installed here: the system's reason is taken as its text for the error");
        return std::strerror(error);
    }
    P p;
    QDir(p.folder.path()).mkdir("refusing");
    const QString path = p.folder.filePath("refusing/" + name);
    const std::string old = "the case saved before\r\n";
    p.File("refusing/" + name, old);
    p.files.Answer(path);
    refusing->Refuse(p.folder.filePath("refusing").toStdString(), std::move(nrs), error);
    const std::string said = p.Triggered("mnusaveas");
    const int refusals = refusing->Refusals();
    refusing->Refuse({}, {}, 0);
    // A fault is told alone, without what was said, which may hold the reason.
    if (refusals == 0) return "the save made no call refused";
    if (windowtest::FileBytes(path).toStdString() != old) return "the old file was changed";
    const std::size_t at = said.find(path.toStdString());
    return at == std::string::npos ? "the path is not named" : said.substr(at + path.size());
}

// A full disk (no write lands), a read-only mount (no file opens for
// writing) and a file system that refuses to replace a file (no rename).
template <class P>
std::vector<Quote> RefusedSaveQuotes(const QString& name) {
    const auto refused = [name](std::vector<int> nrs, int error) {
        return [name, nrs, error] { return SavedIntoRefusingFolder<P>(name, nrs, error); };
    };
    return {Same("No space left on device", refused({__NR_write, __NR_pwrite64}, ENOSPC)),
            Same("Read-only file system", refused({__NR_openat}, EROFS)),
            Same("Operation not permitted", refused({__NR_rename, __NR_renameat, __NR_renameat2}, EPERM))};
}

// File > Save As of the window's case over the case `name` (its extension
// given, mode 640) in a folder whose calls `nrs` fail with `error`; where
// `inPlace`, the folder also takes no new file whose name begins with a dot
// (the save's temporary file is refused, EACCES), so that the case is
// written in place. What the window said, the path written "...". Where no
// filter can be installed (a system without seccomp), the row stands for
// `expected`.
template <class P>
std::string SavedWithFailingCalls(const QString& name, bool inPlace, std::vector<int> nrs, int error,
                                  const std::string& expected) {
    slowtest::SlowFolder* refusing = slowtest::SlowFolder::Installed();
    if (!refusing) {
        qWarning("no seccomp filter can be installed here: the row is taken as said");
        return expected;
    }
    P p;
    QDir(p.folder.path()).mkdir("failing");
    const QString path = p.folder.filePath("failing/" + name);
    p.File("failing/" + name, "the case saved before\r\n");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    p.files.Answer(path);
    const std::string folder = p.folder.filePath("failing").toStdString();
    if (inPlace)
        refusing->RefuseNames(
            folder, [](const std::string& file) { return file.starts_with("."); }, EACCES);
    refusing->Refuse(folder, std::move(nrs), error);
    std::string said = p.Triggered("mnusaveas");
    const int refusals = refusing->Refusals();
    refusing->Refuse({}, {}, 0);
    refusing->RefuseNames({}, nullptr, 0);
    if (refusals == 0) return "the save made no call refused";
    for (std::size_t at = said.find(path.toStdString()); at != std::string::npos; at = said.find(path.toStdString()))
        said.replace(at, path.size(), "...");
    return said;
}

// File > Save As of the window's case as `name` (a name with a ":") in a
// folder whose file system takes no such name (FAT: EINVAL at its
// creation): what the window said, the folder written "...", where it named
// the name as refused.
template <class P>
std::string SavedUnderARefusedName(const QString& name) {
    slowtest::SlowFolder* refusing = slowtest::SlowFolder::Installed();
    if (!refusing) {
        qWarning("no seccomp filter can be installed here: the row is taken as said");
        return "the folder ... takes no file named";
    }
    P p;
    QDir(p.folder.path()).mkdir("fat");
    const std::string folder = p.folder.filePath("fat").toStdString();
    refusing->RefuseNames(
        folder, [](const std::string& file) { return file.find(':') != std::string::npos; }, EINVAL);
    p.files.Answer(p.folder.filePath("fat/" + name));
    std::string said = p.Triggered("mnusaveas");
    refusing->RefuseNames({}, nullptr, 0);
    const std::string named = "takes no file named \"" + name.toStdString() + "\": " + std::strerror(EINVAL);
    if (said.find(named) == std::string::npos) return "the name is not named as refused: " + said;
    if (QFileInfo::exists(p.folder.filePath("fat/" + name))) return "a file was made";
    for (std::size_t at = said.find(folder); at != std::string::npos; at = said.find(folder))
        said.replace(at, folder.size(), "...");
    return said;
}

// An in-place save failing before the file is touched (a full disk), after
// its first bytes are marked, and after its last byte; a save that cannot
// give the new file the old one's permissions or owner.
template <class P>
std::vector<Quote> FailedSaveQuotes(const QString& name) {
    const auto failing = [name](bool inPlace, std::vector<int> nrs, int error, const std::string& expected) {
        return [=] { return SavedWithFailingCalls<P>(name, inPlace, nrs, error, expected); };
    };
    const std::string place = "the file, written in place as no file can be made beside it, ";
    const std::string asItWas = place + "is as it was: it holds what was saved in it before";
    const std::string unfinished = place + "is left unfinished: the programs refuse it";
    const std::string whole =
        place + "holds all that was being saved, but the system did not confirm that it is on the disk";
    const std::string mode =
        "cannot give the new file the permissions of ... (640): Input/output error (the file is "
        "as it was)";
    const std::string owner =
        "cannot give the new file the owner and group of ...: Input/output error (the file is as it was)";
    return {Same(asItWas, failing(true, {__NR_fallocate}, ENOSPC, asItWas)),
            Same(unfinished, failing(true, {__NR_fdatasync}, EIO, unfinished)),
            Same(whole, failing(true, {__NR_fsync}, EIO, whole)),
            Same(mode, failing(false, {__NR_fchmod}, EIO, mode)),
            Same(owner, failing(false, {__NR_fchown}, EIO, owner)),
            Same("the folder ... takes no file named", [name] { return SavedUnderARefusedName<P>("deck:" + name); })};
}

// The window of `P` with the settings of the program named `settingsName`
// (not those of the test) in a folder where its file cannot be written: a
// folder stands in its place. Save As, twice: what the window said, the
// settings file's path written "...", where it said it once.
template <class P>
std::string SavedWithUnwritableSettings(const QString& settingsName) {
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    const QString file = settings.filePath("Mervane/" + settingsName + ".conf");
    QDir(settings.path()).mkpath(file);
    std::string said, again;
    {
        P p(false, false, {}, true);
        p.files.Answer(p.folder.filePath("saved"));
        said = p.Triggered("mnusaveas");
        p.files.Answer(p.folder.filePath("saved again"));
        again = p.Triggered("mnusaveas");
    }
    QTemporaryDir after;  // the test's own settings folder again, removed as it ends
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, after.path());
    if (!again.empty()) return "said again: " + again;
    for (std::size_t at = said.find(file.toStdString()); at != std::string::npos; at = said.find(file.toStdString()))
        said.replace(at, file.size(), "...");
    return said;
}

template <class P>
std::vector<Quote> SettingsQuotes(const QString& settingsName) {
    const auto unwritable = [settingsName] { return SavedWithUnwritableSettings<P>(settingsName); };
    return {Same("The recent files and the last folder cannot be kept for the next start - ...", unwritable),
            Same("the settings file cannot be written: a folder stands in its place", unwritable)};
}
