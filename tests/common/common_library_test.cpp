// Tests of the run-time loader of libSNCommon.so: only a real, matching library gives an object.
#include "common/cls_get.h"
#include "shared/common_library.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <dlfcn.h>

namespace {

using sonette::CommonLibrary;

class CommonLibraryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_program_dir.isValid()); }

    QString library_path() const { return m_program_dir.filePath(QStringLiteral("libSNCommon.so")); }

    QTemporaryDir m_program_dir;
};

// Catches a loader that needs anything but the library in the program folder.
TEST_F(CommonLibraryTest, LoadsFromTheProgramDirectory)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(SNCOMMON_LIBRARY_FILE), library_path()));
    const CommonLibrary common = CommonLibrary::load(m_program_dir.path());
    ASSERT_TRUE(common.is_loaded());
    EXPECT_EQ(common.get_ver(library_path()), QStringLiteral("3.0.0.49"));
}

// Catches a crash or a half-made object when the library is missing or broken:
// the step that needs it is to be skipped.
TEST_F(CommonLibraryTest, MissingOrBrokenLibraryGivesNoObject)
{
    EXPECT_FALSE(CommonLibrary::load(m_program_dir.path()).is_loaded());

    QFile garbage(library_path());
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("\x7f" "ELF but nothing more");
    garbage.close();
    EXPECT_FALSE(CommonLibrary::load(m_program_dir.path()).is_loaded());

    // A real library without the factory.
    ASSERT_TRUE(QFile::remove(library_path()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PATHWICK_LIBRARY_FILE), library_path()));
    const CommonLibrary wrong = CommonLibrary::load(m_program_dir.path());
    EXPECT_FALSE(wrong.is_loaded());
    EXPECT_EQ(wrong.get_ver(library_path()), QString());
}

// Catches a factory that hands out an object of another interface version.
TEST(CommonFactory, RefusesOtherInterfaceVersions)
{
    void* library = dlopen(SNCOMMON_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto factory = reinterpret_cast<sncommon::Factory>(dlsym(library, sncommon::kFactoryName));
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory(sncommon::kInterfaceVersion + 1), nullptr);
    cls_get* object = factory(sncommon::kInterfaceVersion);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->get_ver(SNCOMMON_LIBRARY_FILE), "3.0.0.49");
    delete object;
    dlclose(library);
}

} // namespace
