#pragma once

// A small CUD fixture: rows of tb_sti_st_mod for the people of a test, released by school "9901"
// in December of the fiscal year 2013.

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "returns/m770/cud_dipendente.h"
#include "support/ambiente_prova.h"

#include <QVariant>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& testo, std::ostream* os) {
  *os << '"' << testo.toStdString() << '"';
}
QT_END_NAMESPACE

namespace prova770 {

class CudProva : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    cud.Anno_Sel = QStringLiteral("2013");
    cud.Id_Scuola = QStringLiteral("9901");
    cud.Mese = QStringLiteral("12");
    cud.Nuovo_Dipendente(QStringLiteral("990001"), QStringLiteral("ROSSI"), QStringLiteral("MARIO"));
  }

  // One CUD field of `dip` (row key "0001" unless given); a null QVariant stores Null.
  void campo(const QString& gruppo, const QString& id, const QString& sub, const QVariant& valore,
             const QString& dip = QStringLiteral("990001"), const QString& key2 = QStringLiteral("0001"),
             const QString& mese = QStringLiteral("12"), const QString& scuola = QStringLiteral("9901")) {
    ambiente().connessione().execute(
        QStringLiteral(
            "INSERT INTO tb_sti_st_mod (fs_stm_dip_id, fs_stm_key, fs_stm_anno, fs_stm_anno_sel, "
            "fs_stm_mese, fs_stm_key1, fs_stm_key2, fs_stm_stbst_id, fs_stm_gru, fs_stm_stbcam_id, "
            "fs_stm_scam, fs_stm_cam_s) VALUES (?, ?, '2014', '2013', ?, '0001', ?, '0002', ?, ?, ?, ?)"),
        {dip, scuola, mese, key2, gruppo, id, sub, valore});
  }
  void fiscale(const QString& id, const QString& sub, const QVariant& valore) {
    campo(QStringLiteral("0001"), id, sub, valore);
  }
  void inps(const QString& id, const QString& sub, const QVariant& valore) {
    campo(QStringLiteral("0002"), id, sub, valore);
  }

  returns::m770::Cud_Dipendente cud;
};

}  // namespace prova770
