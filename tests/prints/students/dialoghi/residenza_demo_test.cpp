#include "../prova_alunni.h"

#include "prints/students/filtro_alunni.h"
#include "prints/students/sel_anagrafica.h"

#include <QRegularExpression>

#include <ostream>

namespace prova_alunni {

using prints::students::Sel_Anag;

struct SceltaResidenza {
  const char* caso;
  const char* voce;     // the entry chosen in the dialog
  const char* colonna;  // the student's column it stands for
  const char* codice;
  int posizione;  // where the code stands in the selection text
  platform::ComboBox& (*lista)(Sel_Anag&);
};

void PrintTo(const SceltaResidenza& c, std::ostream* os) {
  *os << c.caso;
}

// The personal-data selection on the demo database as generated, through the window and the real
// record filter: the municipality or hamlet of residence chosen in the dialog keeps, of the students
// the same print gives without it, exactly those who live there.
class ResidenzaDemo : public ProvaAlunni, public testing::WithParamInterface<SceltaResidenza> {
 protected:
  ResidenzaDemo() { datiPropri = false; }

  // The window with the real filter, on the students of every school, printing id and surname.
  QVALSTAL& finestra() {
    Estensioni_QVALSTAL e = sostituti();
    e.FiltraSelezioni = prints::students::FiltraSelezioni;
    QVALSTAL& f = apri(QStringLiteral("E"), e);
    // No school: no classes to list either.
    host().answerMessage(mb::Ok, QStringLiteral("non esistono classi associate alla Scuola "));
    EXPECT_TRUE(f.Scuola_Sel.choose(f.Scuola_Sel.listCount() - 1));
    // Nor a class: leaving the empty class also clears the course the load's class had chosen.
    EXPECT_TRUE(f.Classe_Sel.focus());
    EXPECT_TRUE(f.Classe_Sel.choose(f.Classe_Sel.listCount() - 1));
    EXPECT_TRUE(f.Intesta_Stampa.focus());
    EXPECT_TRUE(f.Da_Anagrafico(1).tick());
    EXPECT_TRUE(f.Da_Anagrafico(3).tick());
    return f;
  }

  // The ids of the students printed.
  static QStringList stampati(const QStringList& righe) {
    static const QRegularExpression alunno(QStringLiteral("^(\\d{8}) *\\|"));
    QStringList ids;
    for (const QString& r : righe) {
      const QRegularExpressionMatch m = alunno.match(r);
      if (m.hasMatch()) ids << m.captured(1);
    }
    return ids;
  }

  QString colonna(const QString& id, const char* nome) {
    platform::db::Recordset rs = ambiente().connessione().query(
        QStringLiteral("SELECT %1 FROM tb_alu_alunni WHERE fs_alu_id = ?").arg(QString::fromLatin1(nome)),
        {id});
    return rs.eof() ? QString() : rs.text(QString::fromLatin1(nome));
  }
};

TEST_P(ResidenzaDemo, LaSceltaTieneSoloIResidenti) {
  const SceltaResidenza& c = GetParam();
  QVALSTAL& f = finestra();
  const QStringList tutti = stampati(stampaVideo(f));
  QStringList residenti;
  for (const QString& id : tutti)
    if (colonna(id, c.colonna) == QLatin1String(c.codice)) residenti << id;
  ASSERT_FALSE(residenti.isEmpty());
  ASSERT_LT(residenti.size(), tutti.size());

  host().onModal<Sel_Anag>(QStringLiteral("Sel_Anag"), [&c](Sel_Anag& d) {
    ASSERT_TRUE(d.Car_Com.click());
    ASSERT_TRUE(c.lista(d).choose(QString::fromLatin1(c.voce)));
    EXPECT_TRUE(d.CmdOK.click());
  });
  ASSERT_TRUE(f.Altre_Sel1.click());
  EXPECT_EQ(f.Arrays.Selezioni_Stampa[0].mid(c.posizione - 1, 4), QLatin1String(c.codice));
  EXPECT_EQ(stampati(stampaVideo(f)), residenti);
}

INSTANTIATE_TEST_SUITE_P(
    Demo, ResidenzaDemo,
    testing::Values(SceltaResidenza{"comune di residenza", "ASSISI - 0002", "fs_alu_com_id", "0002", 11,
                                    [](Sel_Anag& d) -> platform::ComboBox& { return d.Com_Re_Sel; }},
                    SceltaResidenza{"frazione", "SAN SISTO - 0002", "fs_alu_fraz_id", "0002", 20,
                                    [](Sel_Anag& d) -> platform::ComboBox& { return d.Frazioni_Sel; }}));

}  // namespace prova_alunni
