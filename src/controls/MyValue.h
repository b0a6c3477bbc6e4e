// MyValue: a bar filled to value / max on a background colour, drawn from ValueModel.
#pragma once

#include "controls/SNControl.h"
#include "controls/value_model.h"

namespace sonette {

class SNCTRLIB_EXPORT MyValue : public SNControl {
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE set_value)
    Q_PROPERTY(double max READ max WRITE set_max)
    Q_PROPERTY(QString bc READ bc WRITE set_bc)
    Q_PROPERTY(QString ver READ ver)

public:
    static inline const QString kClassName = QStringLiteral("SN_Ctrl.MyValue");

    explicit MyValue(QWidget* parent = nullptr);

    QString class_name() const override { return kClassName; }
    void load(const PropertyStore& store) override;
    void save(PropertyStore& store) const override { model().save(store); }
    const ValueModel& model() const
    {
        take_host_size();
        return m_model;
    }

    double value() const { return m_model.value(); }
    void set_value(double value);
    double max() const { return m_model.max(); }
    void set_max(double max);
    QString bc() const { return m_model.bc(); }
    void set_bc(const QString& text);
    QString ver() const { return ValueModel::ver(); }

protected:
    SizeTwips model_size() const override { return m_model.size(); }
    void model_resize(SizeTwips size) override { m_model.resize(size); }
    void paintEvent(QPaintEvent* event) override;

private:
    ValueModel m_model;
};

} // namespace sonette
