// MyLine: an etched horizontal rule, a grey line over a highlight line.
#pragma once

#include "controls/SNControl.h"
#include "controls/line_model.h"

namespace sonette {

class SNCTRLIB_EXPORT MyLine : public SNControl {
    Q_OBJECT

public:
    static inline const QString kClassName = QStringLiteral("SN_Ctrl.MyLine");

    explicit MyLine(QWidget* parent = nullptr);

    QString class_name() const override { return kClassName; }
    // Nothing is stored.
    void load(const PropertyStore&) override {}
    void save(PropertyStore&) const override {}
    const LineModel& model() const
    {
        take_host_size();
        return m_model;
    }

protected:
    SizeTwips model_size() const override { return m_model.size(); }
    void model_resize(SizeTwips size) override { m_model.resize(size); }
    void paintEvent(QPaintEvent* event) override;

private:
    LineModel m_model;
};

} // namespace sonette
