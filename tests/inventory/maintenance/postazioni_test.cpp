// Several workstations on one database file: processes of their own running "Genera" and "Duplica"
// into the same inventory at once, with the write lock held meanwhile by yet another one.

#include "prova_manutenzione.h"

#include "platform/db/transaction_scope.h"
#include "support/altra_postazione.h"
#include "support/scripted_host.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <memory>
#include <vector>

namespace {

using namespace prova_manutenzione;

// What one workstation's run gave: the items it stored, the messages it showed, whether it was given
// up on the database in use, how long it took.
struct Esito_Postazione {
  int trattati = -1;
  QStringList messaggi;
  bool inUso = false;
  qint64 millisecondi = 0;
  int nonTrattati = 0;
  bool titolati = true;  // every box carried the window's caption
};

// What another workstation runs: a process of its own (this test program started again on the test
// below), which opens the database file and runs "Genera" or "Duplica" as the window does. Its
// orders come in BRONDAL_POSTAZIONE: the database, the local settings, the folder, 1 for "Genera",
// the inventory of origin, the wait in milliseconds, what the person does at a lock (0 waits, 1
// gives up at the box, 2 presses "Interrompi" during the wait), the result's file.
TEST(PostazioneAltra, DISABLED_Corsa) {
  const QStringList ordini = support::Altra_Postazione::ordini();
  if (ordini.size() != 8) GTEST_SKIP() << "only as another workstation of the tests below";
  QElapsedTimer tempo;
  tempo.start();
  Esito_Postazione e;
  {
    support::Ambiente_Postazione postazione(ordini[0], ordini[1], ordini[2], ordini[5].toInt());
    support::ScriptedHost& host = postazione.host;
    platform::Ambiente& altra = *postazione.ambiente;
    if (ordini[6] == QLatin1String("1"))
      host.answerMessage(mb::Cancel, QStringLiteral("Il database è in uso"));
    // The run itself lets the windows repaint only while it waits for a lock.
    if (ordini[6] == QLatin1String("2")) host.stopWorkAtDoEvents(1);
    // Any other message is told to the test that started this one (which expects none), never waited on.
    host.answerAnyMessage([](const support::ScriptedHost::Message& m) {
      return (m.style & 0xF) == mb::RetryCancel ? mb::Cancel : mb::Ok;
    });
    Selezioni_Copia s;
    s.genera = ordini[3] == QLatin1String("1");
    s.scuole = {Sc1, Sc1};
    s.testiScuole = {Sc1 + QStringLiteral(" - SM - Scuola Uno - MEC1"),
                     Sc1 + QStringLiteral(" - SM - Scuola Uno - MEC1")};
    s.inventari = {ordini[4], QStringLiteral("02")};
    s.titolo = QStringLiteral("STAMPE PARAMETRICHE DA INVENTARIO");
    platform::db::Connessione& c = altra.connessione();
    const QString id = Contatore_Inventario(QStringLiteral("02"));
    s.leggiContatore = [&c, id] {
      long numero = 0;
      R_W_Contatore(c, 0, Sc1, id, numero);
      return numero;
    };
    s.scriviContatore = [&c, id](long numero) { R_W_Contatore(c, 1, Sc1, id, numero); };
    s.nonTrattato = [&e](long) { ++e.nonTrattati; };
    long ultimo = 0;
    int prRiga = 0;
    try {
      // As the window runs it: long work under its caption.
      const platform::WorkScope lavoro(host, s.titolo);
      Duplica_Genera_Inventario(altra, s, ultimo, prRiga);
    } catch (const platform::db::DatabaseInUse&) {
      e.inUso = true;
    }
    e.trattati = prRiga;
    e.messaggi = host.messageTexts();
    for (const support::ScriptedHost::Message& m : host.messages())
      if (m.title != s.titolo) e.titolati = false;
  }
  QFile f(ordini[7]);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray::number(e.trattati) + '\n' + QByteArray::number(e.inUso ? 1 : 0) + '\n' +
          QByteArray::number(tempo.elapsed()) + '\n' + QByteArray::number(e.nonTrattati) + '\n' +
          QByteArray::number(e.titolati ? 1 : 0) + '\n' + e.messaggi.join(QLatin1Char('\f')).toUtf8());
}

class Postazioni : public ProvaManutenzione {
 protected:
  // Another workstation, as the test above: "Genera" (else "Duplica") from inventory `origine` of
  // SC01 into its inventory 02. `annullaSeInUso`: the person gives up when the database stays in use
  // past `attesaMs`.
  enum class AlBlocco { Attende, Annulla, Interrompe };
  support::Altra_Postazione* avvia(int indice, bool genera, const QString& origine, int attesaMs,
                                   bool annullaSeInUso) {
    return avvia(indice, genera, origine, attesaMs, annullaSeInUso ? AlBlocco::Annulla : AlBlocco::Attende);
  }
  support::Altra_Postazione* avvia(int indice, bool genera, const QString& origine, int attesaMs,
                                   AlBlocco alBlocco) {
    postazioni_.push_back(std::make_unique<support::Altra_Postazione>(
        QStringLiteral("PostazioneAltra.DISABLED_Corsa"),
        QStringList{prova.fileDatabase(), prova.localIni(), prova.cartella(),
                    genera ? QStringLiteral("1") : QStringLiteral("0"), origine, QString::number(attesaMs),
                    QString::number(int(alBlocco)), esitoDi(indice)}));
    return postazioni_.back().get();
  }
  QString esitoDi(int indice) const {
    return QDir(prova.cartella()).filePath(QStringLiteral("esito_%1").arg(indice));
  }
  Esito_Postazione attendi(support::Altra_Postazione* figlio, int indice) {
    figlio->attendi();
    Esito_Postazione e;
    QFile f(esitoDi(indice));
    if (!f.open(QIODevice::ReadOnly)) {
      ADD_FAILURE() << "la postazione " << indice << " non ha lasciato il suo esito";
      return e;
    }
    const QList<QByteArray> righe = f.readAll().split('\n');
    e.trattati = righe.value(0).toInt();
    e.inUso = righe.value(1) == "1";
    e.millisecondi = righe.value(2).toLongLong();
    e.nonTrattati = righe.value(3).toInt();
    e.titolati = righe.value(4) == "1";
    const QString messaggi = QString::fromUtf8(righe.mid(5).join('\n'));
    if (!messaggi.isEmpty()) e.messaggi = messaggi.split(QLatin1Char('\f'));
    return e;
  }
  // Inventory `inventario` of SC01 with `quanti` items, one in three of three pieces.
  void origine(const QString& inventario, int quanti) {
    db().beginTrans();
    long numero = 1;
    for (int n = 1; n <= quanti; ++n) {
      const int pezzi = n % 3 == 0 ? 3 : 1;
      bene({.inventario = inventario, .numero = numero, .quantita = pezzi});
      numero += pezzi;
    }
    db().commitTrans();
  }
  // Pairs of items of inventory 02 whose numbers overlap: one's number inside the other's range.
  int numeriDoppi() {
    return valore(QStringLiteral(
                      "SELECT COUNT(*) FROM tb_mag_inv a JOIN tb_mag_inv b ON a.fs_inv_sc = b.fs_inv_sc "
                      "AND a.fs_inv_quale = b.fs_inv_quale AND a.fs_inv_carscar = b.fs_inv_carscar AND "
                      "b.fn_inv_num <> a.fn_inv_num AND b.fn_inv_num BETWEEN a.fn_inv_num AND a.fn_inv_numa "
                      "WHERE "
                      "a.fs_inv_sc = ? AND a.fs_inv_quale = '02'"),
                  {Sc1})
        .toInt();
  }
  std::vector<std::unique_ptr<support::Altra_Postazione>> postazioni_;
  int beniDestinazione() {
    return valore(
               QStringLiteral("SELECT COUNT(*) FROM tb_mag_inv WHERE fs_inv_sc = ? AND fs_inv_quale = '02'"),
               {Sc1})
        .toInt();
  }
};

// Two "Genera" and a "Duplica" into the same inventory at once: no number is given twice, every
// count is true, and the counter holds the highest number given.
TEST_F(Postazioni, NessunNumeroDatoDueVolte) {
  origine(QStringLiteral("01"), 900);
  origine(QStringLiteral("03"), 900);
  origine(QStringLiteral("04"), 60);
  esegui(
      QStringLiteral("UPDATE tb_mag_inv SET fn_inv_num = fn_inv_num + 5000, fn_inv_numa = fn_inv_numa + 5000 "
                     "WHERE fs_inv_sc = ? AND fs_inv_quale = '04'"),
      {Sc1});
  support::Altra_Postazione* primo = avvia(1, true, QStringLiteral("01"), 10000, false);
  support::Altra_Postazione* secondo = avvia(2, true, QStringLiteral("03"), 10000, false);
  support::Altra_Postazione* terzo = avvia(3, false, QStringLiteral("04"), 10000, false);
  const Esito_Postazione a = attendi(primo, 1);
  const Esito_Postazione b = attendi(secondo, 2);
  const Esito_Postazione d = attendi(terzo, 3);
  EXPECT_EQ(a.trattati, 900);
  EXPECT_EQ(b.trattati, 900);
  EXPECT_EQ(d.trattati, 60);
  EXPECT_EQ(a.messaggi, QStringList());
  EXPECT_EQ(b.messaggi, QStringList());
  EXPECT_EQ(d.messaggi, QStringList());
  EXPECT_EQ(beniDestinazione(), 1860);
  EXPECT_EQ(numeriDoppi(), 0);
  EXPECT_EQ(contatoreDi(Sc1, Contatore_Inventario(QStringLiteral("02"))).toString().trimmed().toLongLong(),
            valore(QStringLiteral(
                       "SELECT MAX(fn_inv_numa) FROM tb_mag_inv WHERE fs_inv_sc = ? AND fs_inv_quale = '02'"),
                   {Sc1})
                .toLongLong());
}

// Another workstation holds the write lock for a while: the runs wait for it, then finish.
TEST_F(Postazioni, AttendonoLaPostazioneCheTieneIlDatabase) {
  origine(QStringLiteral("01"), 200);
  origine(QStringLiteral("03"), 200);
  std::vector<support::Altra_Postazione*> figli;
  {
    platform::db::TransactionScope blocco(db());
    esegui(QStringLiteral("UPDATE tb_mag_seq SET fs_seq_next = fs_seq_next WHERE fs_seq_sc = ?"), {Sc1});
    figli.push_back(avvia(1, true, QStringLiteral("01"), 10000, false));
    figli.push_back(avvia(2, true, QStringLiteral("03"), 10000, false));
    // Held well past the mark below: a workstation's clock starts only once its process is up,
    // which on a loaded machine (or under the sanitizers) takes a good part of a second.
    QThread::msleep(2500);
    blocco.commit();
  }
  for (int i = 0; i < 2; ++i) {
    const Esito_Postazione e = attendi(figli[std::size_t(i)], i + 1);
    EXPECT_EQ(e.trattati, 200);
    EXPECT_FALSE(e.inUso);
    EXPECT_EQ(e.messaggi, QStringList());
    EXPECT_GE(e.millisecondi, 1400);
  }
  EXPECT_EQ(beniDestinazione(), 400);
  EXPECT_EQ(numeriDoppi(), 0);
}

// The lock is held past the wait: the person is told once, in Italian, gives up, and the run has
// written nothing.
TEST_F(Postazioni, OltreLAttesaUnSoloMessaggioENienteScritto) {
  origine(QStringLiteral("01"), 200);
  support::Altra_Postazione* figlio = nullptr;
  {
    platform::db::TransactionScope blocco(db());
    esegui(QStringLiteral("UPDATE tb_mag_seq SET fs_seq_next = fs_seq_next WHERE fs_seq_sc = ?"), {Sc1});
    figlio = avvia(1, true, QStringLiteral("01"), 300, true);
    const Esito_Postazione e = attendi(figlio, 1);
    EXPECT_TRUE(e.inUso);
    EXPECT_EQ(e.trattati, 0);
    ASSERT_EQ(e.messaggi.size(), 1);
    EXPECT_EQ(e.messaggi[0], platform::db::databaseInUseText());
    EXPECT_TRUE(e.titolati);
    blocco.commit();
  }
  EXPECT_EQ(beniDestinazione(), 0);
  EXPECT_FALSE(
      contatoreDi(Sc1, Contatore_Inventario(QStringLiteral("02"))).isValid() &&
      contatoreDi(Sc1, Contatore_Inventario(QStringLiteral("02"))).toString().trimmed().toLongLong() > 0);
}

// The person gives up at the lock box in the middle of a run: the run ends there with the count of
// what it stored, which is what the destination holds, whole chunks of it, the counter past them.
TEST_F(Postazioni, UnaCorsaFermataAlBloccoDiceQuantoHaScritto) {
  constexpr int quanti = 6000;
  origine(QStringLiteral("01"), quanti);
  support::Altra_Postazione* figlio = avvia(1, true, QStringLiteral("01"), 300, AlBlocco::Annulla);
  QElapsedTimer attesa;
  attesa.start();
  while (beniDestinazione() == 0 && attesa.elapsed() < 60000) QThread::msleep(1);
  Esito_Postazione e;
  {
    // Taken between two of its chunks, and held past its wait.
    platform::db::TransactionScope blocco(db());
    esegui(QStringLiteral("UPDATE tb_mag_seq SET fs_seq_next = fs_seq_next WHERE fs_seq_sc = ?"), {Sc1});
    e = attendi(figlio, 1);
    blocco.commit();
  }
  EXPECT_TRUE(e.inUso);
  EXPECT_GT(e.trattati, 0);
  EXPECT_LT(e.trattati, quanti);
  EXPECT_EQ(beniDestinazione(), e.trattati);
  ASSERT_EQ(e.messaggi.size(), 1);
  EXPECT_EQ(e.messaggi[0], platform::db::databaseInUseText());
  EXPECT_TRUE(e.titolati);
  EXPECT_EQ(numeriDoppi(), 0);
  EXPECT_EQ(contatoreDi(Sc1, Contatore_Inventario(QStringLiteral("02"))).toString().trimmed().toLongLong(),
            valore(QStringLiteral(
                       "SELECT MAX(fn_inv_numa) FROM tb_mag_inv WHERE fs_inv_sc = ? AND fs_inv_quale = '02'"),
                   {Sc1})
                .toLongLong());
}

// "Interrompi" while the run waits for another workstation's lock ends the wait at once, as a
// give-up at the box would, with no box and nothing written.
TEST_F(Postazioni, InterrompiDuranteLAttesaLaFinisce) {
  origine(QStringLiteral("01"), 50);
  Esito_Postazione e;
  {
    platform::db::TransactionScope blocco(db());
    esegui(QStringLiteral("UPDATE tb_mag_seq SET fs_seq_next = fs_seq_next WHERE fs_seq_sc = ?"), {Sc1});
    support::Altra_Postazione* figlio = avvia(1, true, QStringLiteral("01"), 60000, AlBlocco::Interrompe);
    e = attendi(figlio, 1);
    blocco.commit();
  }
  EXPECT_TRUE(e.inUso);
  EXPECT_EQ(e.trattati, 0);
  EXPECT_EQ(e.messaggi, QStringList());
  EXPECT_LT(e.millisecondi, 30000);
  EXPECT_EQ(beniDestinazione(), 0);
}

// "Duplica" into an inventory that already holds items, while a "Genera" fills it: no number is
// given twice, and every item of "Duplica" is either copied or counted as not treated.
TEST_F(Postazioni, DuplicaInUnInventarioConBeniEInsiemeAGeneraNonDaNumeriDueVolte) {
  origine(QStringLiteral("01"), 900);
  // In the destination: numbers 1..40, some of several pieces, which "Duplica" meets.
  origine(QStringLiteral("02"), 30);
  // To copy: ranges that fall on those numbers, on the ones "Genera" gives, and above.
  db().beginTrans();
  long numero = 1;
  int daCopiare = 0;
  for (int n = 1; n <= 400; ++n, ++daCopiare) {
    const int pezzi = n % 4 == 0 ? 4 : 1;
    bene({.inventario = QStringLiteral("04"), .numero = numero, .quantita = pezzi});
    numero += pezzi + (n % 5 == 0 ? 3 : 0);
  }
  // And some far above whatever "Genera" gives, copied whichever of the two runs goes first.
  for (int n = 0; n < 10; ++n, ++daCopiare) bene({.inventario = QStringLiteral("04"), .numero = 100000 + n});
  db().commitTrans();
  const int prima = beniDestinazione();
  support::Altra_Postazione* genera = avvia(1, true, QStringLiteral("01"), 10000, false);
  support::Altra_Postazione* duplica = avvia(2, false, QStringLiteral("04"), 10000, false);
  const Esito_Postazione g = attendi(genera, 1);
  const Esito_Postazione d = attendi(duplica, 2);
  EXPECT_EQ(g.trattati, 900);
  EXPECT_EQ(g.messaggi, QStringList());
  EXPECT_EQ(d.messaggi, QStringList());
  EXPECT_GT(d.nonTrattati, 0);
  EXPECT_GT(d.trattati, 0);
  EXPECT_EQ(d.trattati + d.nonTrattati, daCopiare);
  EXPECT_EQ(beniDestinazione(), prima + g.trattati + d.trattati);
  EXPECT_EQ(numeriDoppi(), 0);
}

// A short job of another workstation started in the middle of a long "Genera" gets the lock between
// two of its chunks: it ends while the run has stored at most two chunks more, not at the run's end.
TEST_F(Postazioni, UnLavoroBreveDuranteUnaCorsaLungaEntraTraDueBlocchi) {
  constexpr int quanti = 6000;
  constexpr int perBlocco = 500;
  origine(QStringLiteral("01"), quanti);
  support::Altra_Postazione* figlio = avvia(1, true, QStringLiteral("01"), 10000, AlBlocco::Attende);
  QElapsedTimer attesa;
  attesa.start();
  while (beniDestinazione() == 0 && attesa.elapsed() < 60000) QThread::msleep(1);
  const int prima = beniDestinazione();
  int dentro = -1;
  {
    platform::db::TransactionScope breve(db());
    dentro = beniDestinazione();
    contatore(Sc1, Contatore_Inventario(QStringLiteral("05")), QStringLiteral("7"));
    breve.commit();
  }
  const Esito_Postazione e = attendi(figlio, 1);
  EXPECT_EQ(e.trattati, quanti);
  EXPECT_FALSE(e.inUso);
  EXPECT_EQ(e.messaggi, QStringList());
  EXPECT_GT(prima, 0);
  EXPECT_LT(dentro, quanti);
  EXPECT_LE(dentro - prima, 2 * perBlocco);
  EXPECT_EQ(beniDestinazione(), quanti);
  EXPECT_EQ(numeriDoppi(), 0);
}

}  // namespace
