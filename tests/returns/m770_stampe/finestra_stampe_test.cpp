#include "returns/m770_finestra/prova_770.h"

#include "output/frm_video.h"
#include "platform/text/codec.h"
#include "returns/m770/archivi_log.h"
#include "returns/m770/stampa_770.h"
#include "returns/m770/stampe_finestra_770.h"

#include <QDir>
#include <QFileInfo>

namespace {

namespace m770 = returns::m770;
using returns::m770::QVSTM770;
namespace mb = platform::mb;

class StampeFinestra : public prova_770::Prova770 {
 protected:
  void scriviAutonomi() {
    const QString nome = ambiente().percorsi().toNative(
        m770::Nome_File_Log(QStringLiteral("C:\\EXPORT\\"), QStringLiteral("H"), QStringLiteral("2013")));
    QDir().mkpath(QFileInfo(nome).path());
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QString testo = QStringLiteral(
        "AU001001VRDLGU70C12H501ZAU001002VERDI           AU001003LUIGI           "
        "AU001019A               AU001022         1000,00AU001027          200,00");
    f.write(platform::text::toWindows1252(m770::Record_Log(
        m770::Chiave_Record_Log(QStringLiteral("H"), QStringLiteral("12"), QStringLiteral("000201")),
        testo)));
  }
  QVSTM770& brogliaccio(int scelta) {
    m770::Lavori_770 lavori;
    stampa = m770::Collega_Stampe_770(ambiente(), lavori);
    QVSTM770& f = apri2013(std::move(lavori));
    EXPECT_TRUE(f.Tipo_Lav(m770::Lavoro_Brogliaccio).click());
    EXPECT_TRUE(f.St_Sce(scelta).click());
    EXPECT_TRUE(f.dstampa(1).click());
    return f;
  }
  QStringList righeVideo() {
    QStringList righe;
    auto* video = host().findOpenForm<output::FrmVideo>(QStringLiteral("FrmVideo"));
    if (video == nullptr) return righe;
    for (int p = 1; p <= video->Numero_Pagine(); ++p) righe += video->Righe_Pagina(p);
    host().closeForm(*video);
    return righe;
  }
  std::shared_ptr<m770::Stampa_770> stampa;
};

TEST_F(StampeFinestra, BrogliaccioDegliAutonomiInAnteprima) {
  scriviAutonomi();
  QVSTM770& f = brogliaccio(5);
  ASSERT_TRUE(f.CmdOk.click());
  const QStringList righe = righeVideo();
  ASSERT_FALSE(righe.isEmpty());
  EXPECT_TRUE(righe.value(3).startsWith(QStringLiteral(
      "BROGLIACCIO 770 RECORD TIPO H DATI FISCALI LAVORATORI AUTONOMI Anno: 2013 Data di Stampa:")));
  bool riga = false;
  bool totali = false;
  for (const QString& r : righe) {
    if (r.startsWith(
            QStringLiteral("|   1|00201|VRDLGU70C12H501Z|VERDI           |LUIGI           | A|  1000,00|")))
      riga = true;
    if (r.startsWith(
            QStringLiteral("|    |     |                |                |     T O T A L I|  |     1000|")))
      totali = true;
  }
  EXPECT_TRUE(riga);
  EXPECT_TRUE(totali);
  EXPECT_EQ(f.PrRiga, 0);
}

TEST_F(StampeFinestra, BrogliaccioSenzaRecord) {
  QVSTM770& f = brogliaccio(5);
  host().answerMessage(mb::Ok,
                       QStringLiteral("Non esistono <Certificazioni relativo ai Lavoratori Autonomi> "));
  host().answerMessage(mb::Ok, QStringLiteral("Non ci sono elementi da stampare per questa selezione."));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(righeVideo().isEmpty());
}

// The control print's heading comes to the window for the length of its lines.
TEST_F(StampeFinestra, IntestazioneDiControllo) {
  m770::Lavori_770 lavori;
  stampa = m770::Collega_Stampe_770(ambiente(), lavori);
  QVSTM770& f = apri2013(std::move(lavori));
  f.lavori().Prepara_Intestazione_Per_Errori(f);
  EXPECT_EQ(f.Righe_Intestazione[5].size(), 132);
  EXPECT_TRUE(f.Righe_Intestazione[4].startsWith(
      QStringLiteral("CAMPI OBBLIGATORI IMPOSTATI SUL MOD. 770 DALLA PROCEDURA Anno: 2013 Data di Stampa:")));
  EXPECT_EQ(stampa->Righe_Intestazione[5], f.Righe_Intestazione[5]);
}

}  // namespace
