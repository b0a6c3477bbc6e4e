// MyLabel: one line of text with a drop shadow, drawn from LabelModel.
#pragma once

#include "controls/SNControl.h"
#include "controls/label_model.h"

namespace sonette {

class SNCTRLIB_EXPORT MyLabel : public SNControl {
    Q_OBJECT
    Q_PROPERTY(QString shadow_color READ shadow_color WRITE set_shadow_color)
    Q_PROPERTY(qint16 backstyle READ backstyle WRITE set_backstyle)
    Q_PROPERTY(QString forecolor READ forecolor WRITE set_forecolor)
    Q_PROPERTY(QString Caption READ caption WRITE set_caption)
    Q_PROPERTY(qint16 shadow_right READ shadow_right WRITE set_shadow_right)
    Q_PROPERTY(qint16 shadow_down READ shadow_down WRITE set_shadow_down)
    Q_PROPERTY(qint16 fontsize READ fontsize WRITE set_fontsize)
    Q_PROPERTY(QString fontname READ fontname WRITE set_fontname)
    Q_PROPERTY(bool Fontitalic READ fontitalic WRITE set_fontitalic)
    Q_PROPERTY(bool Fontbold READ fontbold WRITE set_fontbold)

public:
    static inline const QString kClassName = QStringLiteral("SN_Ctrl.MyLabel");

    explicit MyLabel(QWidget* parent = nullptr);

    QString class_name() const override { return kClassName; }
    void load(const PropertyStore& store) override;
    void save(PropertyStore& store) const override { model().save(store); }
    const LabelModel& model() const
    {
        take_host_size();
        return m_model;
    }

    QString shadow_color() const { return m_model.shadow_color(); }
    void set_shadow_color(const QString& text);
    qint16 backstyle() const { return m_model.backstyle(); }
    void set_backstyle(qint16 style);
    QString forecolor() const { return m_model.forecolor(); }
    void set_forecolor(const QString& text);
    QString caption() const { return m_model.caption(); }
    void set_caption(const QString& caption);
    qint16 shadow_right() const { return m_model.shadow_right(); }
    void set_shadow_right(qint16 offset);
    qint16 shadow_down() const { return m_model.shadow_down(); }
    void set_shadow_down(qint16 offset);
    // Write only: below 1 the text is in front, else the shadow.
    Q_INVOKABLE void set_order(qint16 order);
    qint16 fontsize() const { return m_model.fontsize(); }
    void set_fontsize(qint16 points);
    QString fontname() const { return m_model.fontname(); }
    void set_fontname(const QString& name);
    bool fontitalic() const { return m_model.fontitalic(); }
    void set_fontitalic(bool italic);
    bool fontbold() const { return m_model.fontbold(); }
    void set_fontbold(bool bold);

protected:
    SizeTwips model_size() const override { return m_model.size(); }
    void model_resize(SizeTwips size) override { m_model.resize(size); }
    void paintEvent(QPaintEvent* event) override;

private:
    LabelModel m_model;
};

} // namespace sonette
