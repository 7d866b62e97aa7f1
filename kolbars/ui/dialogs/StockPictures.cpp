#include "kolbars/ui/dialogs/StockPictures.h"

#include "common/ui/StockPictures.h"

namespace kolbars {

QImage StockPicture(const QString& name) {
    // The stiffener figures are the shared stock pictures; here they go by
    // the names of the stiffener program's drawings.
    if (name == "pic_blank" || !name.startsWith("pic_")) return {};
    if (name == "pic_rhs") return common::StockPicture("pic_rhs_Stiff");
    static const QStringList kinds{"pic_l", "pic_lb", "pic_t", "pic_f", "pic_hp", "pic_usp", "pic_i"};
    if (!kinds.contains(name)) return {};
    return common::StockPicture(name + "_stiff");
}

common::PictureSource StockPictureSource() {
    return [](const QString& name) {
        QImage image = StockPicture(name);
        return image.isNull() ? common::DefaultPictureSource()(name) : image;
    };
}

}  // namespace kolbars
