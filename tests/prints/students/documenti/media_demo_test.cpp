// The average of marks of the school documents on the demo's own students: the report card of the
// first class of the secondary school, whose student of the 21-subject plan has marks in every
// subject, shows a real average.

#include "../prova_alunni.h"

#include "output/input_va.h"
#include "platform/db/connessione.h"
#include "prints/students/estensioni_alunni.h"
#include "voved/demo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace prova_alunni {

namespace {

voved::OpzioniDemo conDocumentiAlunni() {
  voved::OpzioniDemo o;
  o.documentiAlunni = true;
  return o;
}

class MediaDeiVotiDemo : public ProvaAlunni {
 protected:
  // datiPropri is a member of the base, so it can only be assigned once the base is built. gtest
  // calls SetUp after this constructor, so the value is already false there.
  MediaDeiVotiDemo() : ProvaAlunni(conDocumentiAlunni()) { datiPropri = false; }
};

TEST_F(MediaDeiVotiDemo, LaPagellaMostraLaMediaDeiVoti) {
  const QString cartellaModelli = preparaDocumenti();
  platform::ini::writeString(prova.localIni(), QStringLiteral("AMBIENTE"), QStringLiteral("Editor_Rtf"),
                             QStringLiteral("word"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(BRONDAL_TEST_DATA "/../../data/modelli/alunni/MOD_C_A4.rtf"),
                          cartellaModelli + QStringLiteral("MOD_C_A4.rtf")));
  QVALSTAL& f = apri(QStringLiteral("D"), prints::students::Estensioni_Predefinite());
  // The loop does nothing when no row starts with 0005, so the check after it is what stops the
  // test. The class rows are read only after this choice.
  for (int i = 0; i < f.Scuola_Sel.listCount(); ++i)
    if (f.Scuola_Sel.list(i).startsWith(QLatin1String("0005"))) {
      ASSERT_TRUE(f.Scuola_Sel.focus());
      ASSERT_TRUE(f.Scuola_Sel.choose(i));
    }
  ASSERT_TRUE(f.Scuola_Sel.text().startsWith(QLatin1String("0005")));
  int classe = -1;
  for (int i = 0; i < f.Classe_Sel.listCount(); ++i)
    if (f.Classe_Sel.list(i).startsWith(QLatin1String("1A"))) classe = i;
  ASSERT_GE(classe, 0) << voci(f.Classe_Sel).join(QLatin1Char(',')).toStdString();
  ASSERT_TRUE(f.Classe_Sel.focus());
  ASSERT_TRUE(f.Classe_Sel.choose(classe));
  ASSERT_TRUE(f.Anno_Sc1.focus());
  const int modello = f.Lista_Img.findItem(QStringLiteral("MOD_C_A4.rtf"));
  // Row 0 is refused along with a negative result, so the template has to sit below the first row.
  ASSERT_GT(modello, 0);
  ASSERT_TRUE(f.Lista_Img.choose(modello));
  for (int k = 0; k < f.Lista_Fraz_Temp.listCount(); ++k)
    if (f.Lista_Fraz_Temp.list(k).startsWith(QLatin1String("Q1 -"))) f.Lista_Fraz_Temp.setListIndex(k);
  ASSERT_TRUE(f.Lista_Fraz_Temp.text().startsWith(QLatin1String("Q1 -")))
      << voci(f.Lista_Fraz_Temp).join(QLatin1Char(',')).toStdString();
  // The dialog handler and the message answer are registered before CmdOk is clicked, so that both
  // are in place when the click raises them.
  host().onModal<output::Input_Va>(QStringLiteral("Input_Va"), [](output::Input_Va& d) {
    d.Testo_Input.setText(QStringLiteral("BUONO"));
    d.Modifica.setValue(1);
    d.CmdOk.click();
  });
  host().answerMessage(mb::Ok, QStringLiteral("Sono stati Generati n."));
  ASSERT_TRUE(f.CmdOk.click());

  // The student of the 21-subject plan.
  const platform::db::Recordset piano = ambiente().connessione().query(
      QStringLiteral("SELECT a.fs_alu_cogn, a.fs_alu_nome FROM tb_alu_alunni a JOIN tb_alu_sit s ON "
                     "s.fs_sit_alu_id = a.fs_alu_id WHERE s.fs_sit_pstd_id = 'PD21' AND s.fs_sit_as = '2024'"));
  ASSERT_FALSE(piano.eof());
  const QString cognome = piano.text(QStringLiteral("fs_alu_cogn")).trimmed();
  QStringList documenti;
  for (QDirIterator it(prova.cartella() + QStringLiteral("/0005"), {QStringLiteral("*_MOD_C_A4.rtf")}, QDir::Files,
                       QDirIterator::Subdirectories);
       it.hasNext();)
    documenti << it.next();
  ASSERT_FALSE(documenti.isEmpty());
  // The capture excludes # and the backslash, so a code left unfilled, such as 252###, or an RTF
  // control word before "Frazione" gives no match. "Media dei voti: 7,25 Frazione" captures
  // "7,25"; with only blanks between the two labels the capture can be empty, which still matches.
  static const QRegularExpression media(QStringLiteral("Media dei voti: ([^#\\\\]*?)\\s+Frazione"));
  QStringList medie;
  bool trovato = false;
  for (const QString& percorso : documenti) {
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString testo = QString::fromLatin1(file.readAll());
    const QRegularExpressionMatch m = media.match(testo);
    ASSERT_TRUE(m.hasMatch()) << percorso.toStdString();
    // Filled before the skip below, so the final failure message lists the average of every
    // document read.
    medie << QFileInfo(percorso).fileName() + QStringLiteral(": ") + m.captured(1);
    // Only the first word of the surname is compared, so "DE ROSSI" selects files starting with
    // "DE". The other documents need just the match above, and their average may be empty.
    if (!QFileInfo(percorso).fileName().startsWith(cognome.section(QLatin1Char(' '), 0, 0))) continue;
    trovato = true;
    bool numero = false;
    const double valore = m.captured(1).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&numero);
    EXPECT_TRUE(numero) << m.captured(1).toStdString();
    EXPECT_GE(valore, 4.0) << m.captured(1).toStdString();
    EXPECT_LE(valore, 10.0) << m.captured(1).toStdString();
  }
  // Without this check the test would pass with no average examined, if no file name started with
  // the surname.
  EXPECT_TRUE(trovato) << cognome.toStdString() << "\n" << medie.join(QLatin1Char('\n')).toStdString();
}

}  // namespace

}  // namespace prova_alunni
