/*
 * Gives print tests a fixture that stores list headers and rows directly in the tables, with no
 * pass through the window. A test saves a header with testataSalvata and its rows with
 * rigaSalvata, under the same number in prg_movimento, which is what ties them together.
 * Nota_Periodo builds the note text to pass for a row with a period.
 */
#pragma once

// Saved lists for the prints of the central-payroll window: headers and rows written straight into
// the suite's tables, and the period line of a supply-teacher row.

#include "payroll/central/tabelle_cu.h"
#include "prova_cedolino.h"

#include <QString>
#include <QStringList>

namespace prova_cedolino {

inline const QString Cartella_Oro_Stampe_CU = QStringLiteral(BRONDAL_TEST_DATA "/stampe_cu");

// A period line of 129 characters as a supply-teacher row keeps it in its note.
inline QString Nota_Periodo(const QString& prot, const QString& nomina, const QString& qu, const QString& dal,
                            const QString& al, const QString& gp, const QString& gr, const QString& ore,
                            const QString& ferie) {
  // Every field is padded and cut to its width, so the total holds for any input: 58 characters up
  // to "|0|", six empty columns of 11 and a last field of 5 make 129.
  QString nota = QStringLiteral(" ") + prot.leftJustified(6, QLatin1Char(' '), true) + QLatin1Char('|') +
                 nomina.leftJustified(10, QLatin1Char(' '), true) + QLatin1Char('|') + qu.leftJustified(2, QLatin1Char(' '), true) +
                 QLatin1Char('|') + dal.leftJustified(10, QLatin1Char(' '), true) + QLatin1Char('|') +
                 al.leftJustified(10, QLatin1Char(' '), true) + QLatin1Char('|') + gp.rightJustified(2, QLatin1Char(' '), true) +
                 QLatin1Char('|') + gr.rightJustified(2, QLatin1Char(' '), true) + QLatin1Char('|') +
                 ore.leftJustified(5, QLatin1Char(' '), true) + QStringLiteral("|0|");
  for (int k = 0; k < 6; ++k) nota += QString(10, QLatin1Char(' ')) + QLatin1Char('|');
  return nota + ferie.rightJustified(5, QLatin1Char(' '), true);
}

class ProvaStampeCedolino : public ProvaCedolino {
 protected:
  void SetUp() override {
    // The base goes first because it makes the tables; it clears the headers but not the rows,
    // hence the deletes here.
    ProvaCedolino::SetUp();
    for (const char* t : {"tb_sti_cu_rig_brondal", "tb_sti_cu_tes_brondal"})
      db().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
  }

  struct Testata {
    int numero;
    QString anno;
    QString mese;
    QString area;
    QString capitolo = QStringLiteral("2155");
    QString piano = QStringLiteral("05");
    QString compenso = QStringLiteral("A006");
    QString totale = QStringLiteral("0");
    QString oggetto;
    QString nome_file;
  };
  void testataSalvata(const Testata& t) {
    // The values follow the order of the columns, not of the struct: area goes near the end, into
    // fs_tes_flg1. An empty nome_file becomes Lista_7.xml for number 7, and an empty oggetto is
    // stored as NULL.
    db().execute(QStringLiteral("INSERT INTO tb_sti_cu_tes_brondal (prg_movimento, fs_tes_sc, fs_tes_anno, fs_tes_mese, "
                                "fs_tes_capitolo, fs_tes_sottoconto, fs_tes_Str_Retr, fs_tes_nome_file, fdc_tes_val_Tot, "
                                "fs_tes_flg_aut, fs_tes_flg1, fs_tes_oggetto) VALUES (?, '0001', ?, ?, ?, ?, ?, ?, ?, '0', ?, ?)"),
                 {t.numero, t.anno, t.mese, t.capitolo, t.piano, t.compenso,
                  t.nome_file.isEmpty() ? QStringLiteral("Lista_%1.xml").arg(t.numero) : t.nome_file, t.totale, t.area,
                  t.oggetto.isEmpty() ? QVariant() : QVariant(t.oggetto)});
  }
  // The note is a QVariant so that a test can store NULL as well as text.
  void rigaSalvata(int numero, int riga, const QString& dip, const QVariant& nota, const QString& importo) {
    db().execute(QStringLiteral("INSERT INTO tb_sti_cu_rig_brondal (prg_movimento, prg_riga, fs_rig_dip_id, fs_rig_nota, "
                                "fdc_rig_importo) VALUES (?, ?, ?, ?, ?)"),
                 {numero, riga, dip, nota, importo});
  }
};

}  // namespace prova_cedolino
