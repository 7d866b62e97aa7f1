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
