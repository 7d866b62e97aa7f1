#include <QTest>
class ProfileDialogsTest : public QObject { Q_OBJECT };
QTEST_MAIN(ProfileDialogsTest)
#include "ProfileDialogsTest.moc"
