#pragma once

// Quadro D0 of the INPDAP monthly return: an employee's personal data (tax code, names, sex, birth,
// residence, e-mail) as the code-and-value fields of his record C, module "001".

#include <QList>
#include <QString>

namespace platform {
class Ambiente;
}

namespace returns::dma {

// A text that did not fit its two fields: the code it went under and the whole text, of which only
// the first 31 characters are in the record.
struct Campo_Troncato {
  QString Codice;  // "D0001008"
  QString Testo;
};

// Builds the D0 fields of employee `cod_dip` (fs_dip_id of tb_cnl_dip) into `Record`, which is
// emptied first. The values come as the employee lookup gives them; an empty one leaves its field
// out, and so does the "ERRORE" of an employee that is not in VOVED (told by the lookup). When
// `Troncati` is given it receives the fields whose text was cut after its 31st character, so that
// the caller can name them to the person.
void Prepara_Record_C_Quadro_D0_DMA(platform::Ambiente& ambiente, const QString& cod_dip, QString& Record,
                                    QList<Campo_Troncato>* Troncati = nullptr);

}  // namespace returns::dma
