// Loads cls_get from libSNCommon.so and converts between Qt texts and the library's UTF-8.
#include "shared/common_library.h"

#include <QFile>

namespace sonette {

namespace {

std::string file_name_bytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

CommonLibrary CommonLibrary::load(const QString& program_dir)
{
    return CommonLibrary(load_library_object<cls_get>(program_dir, kCommonLibraryFile, sncommon::kFactoryName,
                                                      sncommon::kInterfaceVersion));
}

QString CommonLibrary::get_filetime(const QString& path) const
{
    if (!m_object)
        return {};
    return QString::fromStdString(m_object->get_filetime(file_name_bytes(path)));
}

QString CommonLibrary::get_ver(const QString& path) const
{
    if (!m_object)
        return {};
    return QString::fromStdString(m_object->get_ver(file_name_bytes(path)));
}

QString CommonLibrary::GetString(std::int32_t root, const QString& key_path, const QString& value_name) const
{
    if (!m_object)
        return {};
    return QString::fromStdString(m_object->GetString(root, key_path.toStdString(), value_name.toStdString()));
}

} // namespace sonette
