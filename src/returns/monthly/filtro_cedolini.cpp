#include "returns/monthly/filtro_cedolini.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "returns/letture_invii.h"
#include "shell/messaggi.h"

namespace returns {

namespace {

// The surname and name of the employee, in capitals; empty when the employee is not there.
QString nomeDipendente(platform::Ambiente& ambiente, const QString& id) {
  QString codice = id;
  QString nome;
  Leggi_Id_Dipendente(ambiente, codice, nome, 0);
  // A name always holds the blank between surname and name; the lookup's "ERRORE" never does.
  if (nome == QLatin1String("ERRORE")) nome.clear();
  return nome;
}

// Structure codes 11 to 20 of Str_Su_V1: the places of four characters from character 41 on.
bool esclusaDallaDma(const QString& Str_Su_V1, const QString& struttura) {
  for (int k = 11; k <= 20; ++k) {
    const QString codice = Str_Su_V1.mid(4 * k - 4, 4).trimmed();
    // A place with no code in it holds no structure.
    if (!codice.isEmpty() && codice == struttura) return true;
  }
  return false;
}

}  // namespace

Riga_Cedolino Riga_Da_Gen(const platform::db::Recordset& Gen) {
  if (!Gen.isOpen() || Gen.eof() || Gen.bof())
    throw platform::Errore(platform::codici::NessunRecordCorrente);
  Riga_Cedolino riga;
  riga.fs_rst_anno = Gen.text(QStringLiteral("fs_rst_anno"));
  riga.fs_rst_mese = Gen.text(QStringLiteral("fs_rst_mese"));
  riga.fs_rst_istl_id = Gen.text(QStringLiteral("fs_rst_istl_id"));
  riga.fs_rst_dip_id = Gen.text(QStringLiteral("fs_rst_dip_id"));
  riga.fs_rst_strl_id = Gen.text(QStringLiteral("fs_rst_strl_id"));
  riga.fs_rst_cat = Gen.text(QStringLiteral("fs_rst_cat"));
  return riga;
}

QString Codice_Struttura_Scelta(const Scelte_Elenco& scelte) {
  const QString& voce = scelte.Struttura_Sel;
  const qsizetype trattino = voce.indexOf(QLatin1Char('-'));
  return (trattino < 0 ? voce : voce.left(trattino)).trimmed();
}

int Filtra_Riga(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, const Riga_Cedolino& riga) {
  if (riga.fs_rst_anno != scelte.Anno_Ril) return 1;
  if (riga.fs_rst_mese != scelte.Mese_Ril && !scelte.Riepilogo) return 1;
  if (!scelte.Scuola_Sel.isEmpty() && scelte.Scuola_Sel.right(10) != riga.fs_rst_istl_id) return 1;
  if (!scelte.Cod_In.isEmpty() || !scelte.Cod_Fi.isEmpty()) {
    const QString nome = nomeDipendente(ambiente, riga.fs_rst_dip_id);
    // Prefixes compared by character codes: the limits take in every name they begin.
    if (!scelte.Cod_In.isEmpty() && nome.left(scelte.Cod_In.size()) < scelte.Cod_In) return 1;
    if (!scelte.Cod_Fi.isEmpty() && nome.left(scelte.Cod_Fi.size()) > scelte.Cod_Fi) return 1;
  }
  if (!scelte.Struttura_Sel.isEmpty() && riga.fs_rst_strl_id != Codice_Struttura_Scelta(scelte)) return 1;
  if (!scelte.Riepilogo && scelte.Tipo_Rilevazione == Rilevazione_Dma1 &&
      esclusaDallaDma(scelte.Str_Su_V1, riga.fs_rst_strl_id))
    return 1;
  if (scelte.Fase_UniEmens_Dma2 != 1 && !scelte.Tipo_Nomina_Sel.isEmpty() &&
      scelte.Tipo_Nomina_Sel.left(3) != riga.fs_rst_cat)
    return 1;
  return 0;
}

void FiltraSelezioni(platform::Ambiente& ambiente, const Scelte_Elenco& scelte,
                     const platform::db::Recordset& Gen, int& salta) {
  FiltraSelezioni(
      ambiente, scelte, [&Gen] { return Riga_Da_Gen(Gen); }, salta);
}

void FiltraSelezioni(platform::Ambiente& ambiente, const Scelte_Elenco& scelte,
                     const std::function<Riga_Cedolino()>& leggi, int& salta) {
  salta = 0;
  try {
    salta = Filtra_Riga(ambiente, scelte, leggi());
  } catch (const platform::Errore& e) {
    salta = 1;
    if (e.numero() != platform::codici::NessunRecordCorrente)
      shell::Mostra_Errore_Sub(ambiente, QStringLiteral("FiltraSelezioni"), e);
  } catch (const std::exception& e) {
    salta = 1;
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("FiltraSelezioni"), e);
  }
}

}  // namespace returns
