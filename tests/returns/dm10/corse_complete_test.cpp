// Paths of a whole run from the window's "&OK" that only the writers' own tests reached before: the
// questions answered Yes, a collaborator's return, the second INPS position's files, and a file the
// person gives up writing in the middle of the scan.

#include "prova_esecuzione.h"

#include "support/disco_pieno.h"

namespace {

using namespace returns::monthly;
namespace mb = platform::mb;

using prova_esecuzione::EsecuzioneDm10;

class CorsaCompleta : public EsecuzioneDm10 {
 protected:
  QVSTDM10& apriXml(int lavoro = Lavoro_UniEmens) {
    copiaElementi();
    servizioDelMese();
    QVSTDM10& f = apriDm10(lavoro);
    f.Cf_Brondal = QStringLiteral("01234567897");
    return f;
  }
  // The XML files of a folder of the output, by name.
  QStringList xml(const char* cartella) {
    return QDir(uscita + QString::fromLatin1(cartella)).entryList({QStringLiteral("*.xml")}, QDir::Files);
  }
  QString testoXml(const char* cartella, const QString& nome) {
    return leggi(uscita + QString::fromLatin1(cartella) + QLatin1Char('/') + nome);
  }
};

// "Elimina Denuncia" and "Servizi da Utente" confirmed: the run goes on and writes the month's file;
// a deletion marks the employee's return for deletion.
struct Caso_Domanda {
  const char* nome;
  bool elimina;
  const char* domanda;
  bool marcata;      // the return carries Elimina="S"
  const char* file;  // where the month's file goes
};

class DomandaConfermata : public CorsaCompleta, public ::testing::WithParamInterface<Caso_Domanda> {};

TEST_P(DomandaConfermata, LaCorsaScriveIlFile) {
  const Caso_Domanda& c = GetParam();
  QVSTDM10& f = apriXml();
  f.UniEmens_Ind.setValue(false);
  (c.elimina ? f.Elimina : f.Serv_Utente).setValue(true);
  host().answerMessage(mb::Yes, QString::fromLatin1(c.domanda));
  host().answerSaveFile(prova.cartella() + QStringLiteral("/elenco.txt"));
  // A deletion is chosen employee by employee.
  if (c.elimina) host().answerMessage(mb::Yes, QStringLiteral("del Dipendente ROSSI MARIO soddisfa le selezioni"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().text, QStringLiteral("Elaborazione terminata"));
  QStringList file;
  for (QDirIterator it(uscita, {QStringLiteral("*.xml")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
    file << it.next();
  ASSERT_EQ(file.size(), 1) << tutti(uscita).toStdString();
  EXPECT_TRUE(file.first().endsWith(QString::fromLatin1(c.file))) << file.first().toStdString();
  EXPECT_TRUE(benFormato(file.first()));
  const QString testo = leggi(file.first());
  EXPECT_TRUE(testo.contains(QStringLiteral("RSSMRA70A01G478X")));
  EXPECT_EQ(testo.contains(QStringLiteral("Elimina=\"S\"")), c.marcata) << testo.toStdString();
  EXPECT_TRUE(tutti(uscita).indexOf(QStringLiteral(".tmp")) < 0) << tutti(uscita).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Domande, DomandaConfermata,
                         ::testing::Values(Caso_Domanda{"ServiziDaUtente", false, "Servizi da Utente", false,
                                                        "/UniEMens/EMENS_CO_03_2031.xml"},
                                           Caso_Domanda{"EliminaDenuncia", true, "ELIMINA DENUNCIA", true,
                                                        "/UniEMens/EMENS_CO_03_2031.xml"}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// The XML file the person gives up when the disk fills in the middle of the scan: the run stops,
// says which file was not written, leaves neither the file nor its temporary, and does not say it
// ended.
TEST_F(CorsaCompleta, FileAbbandonatoAMetaNonLasciaNulla) {
  secondaDipendente();
  servizioSecondaDipendente();
  QVSTDM10& f = apriXml();
  host().answerSaveFile(prova.cartella() + QStringLiteral("/elenco.txt"));
  host().answerMessage(mb::Cancel, QStringLiteral("Disco Pieno"));
  host().answerMessage(mb::Ok, QStringLiteral("non è stato scritto. Elaborazione interrotta."));
  {
    support::DiscoPieno pieno(3000);
    ASSERT_TRUE(f.CmdOk.click());
  }
  for (const auto& m : host().messages())
    EXPECT_NE(m.text, QStringLiteral("Elaborazione terminata"));
  EXPECT_TRUE(xml("UniEMens").isEmpty()) << tutti(uscita).toStdString();
  EXPECT_TRUE(QDir(uscita + QStringLiteral("UniEMens")).entryList({QStringLiteral("*.tmp")}, QDir::Files).isEmpty())
      << tutti(uscita).toStdString();
  // The window is ready for the next run.
  EXPECT_TRUE(f.CmdOk.enabled());
}

}  // namespace
